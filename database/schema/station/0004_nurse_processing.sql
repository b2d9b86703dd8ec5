-- When the department processed (accepted) a log-book request, so a ward's repeat request of
-- the same item on the same day can be questioned.
ALTER TABLE station.tbNurseLogbook ADD COLUMN ProcessDate {{TIMESTAMP}};
